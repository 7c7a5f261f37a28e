/*
 * Carries one HTTP request through curl: Prepare turns it into options on a handle, the caller
 * runs the handle, and Finish turns the result into a response. Meanwhile curl calls Receive to
 * gather the body and CheckStop to ask whether to give up. The handle keeps pointers to this
 * object, its header list, body and certificate check, so the object must stay in place until the
 * run ends.
 */
#include "platform/net/curl_exchange.h"

#include <algorithm>

#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace platform {
namespace {

using engine::HttpFailure;

engine::ServerCertificate Describe(X509* certificate) {
  engine::ServerCertificate described;
  described.der.resize(std::max(0, i2d_X509(certificate, nullptr)));
  auto* out = reinterpret_cast<unsigned char*>(described.der.data());
  i2d_X509(certificate, &out);

  if (const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(certificate)) {
    std::string& hex = described.publicKey;
    // Two digits a byte and a closing zero, which pop_back drops: a 65-byte key takes 131
    // characters and leaves 130.
    hex.resize(2 * key->length + 1);
    OPENSSL_buf2hexstr_ex(hex.data(), hex.size(), nullptr, key->data, key->length, '\0');
    hex.pop_back();
  }
  return described;
}

// Replaces OpenSSL's own verification, so it must verify the chain itself. The check is asked
// after that and can narrow what the roots allow, not widen it.
int VerifyChainThenAsk(X509_STORE_CTX* store, void* check) {
  if (X509_verify_cert(store) != 1) return 0;
  try {
    const auto& accept = *static_cast<const engine::CertificateCheck*>(check);
    if (accept(Describe(X509_STORE_CTX_get0_cert(store)))) return 1;
  } catch (...) {
    // Nothing may unwind through OpenSSL; a check that throws has not accepted.
  }
  // The chain itself passed, so without this the store would hold no error for the refusal.
  X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
  return 0;
}

CURLcode InstallCheck(CURL*, void* context, void* check) {
  SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), VerifyChainThenAsk, check);
  return CURLE_OK;
}

HttpFailure FailureOf(CURLcode result) {
  switch (result) {
    case CURLE_BAD_FUNCTION_ARGUMENT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpFailure::BadRequest;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailure::NameResolution;
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::Connect;
    case CURLE_PEER_FAILED_VERIFICATION:
      return HttpFailure::Trust;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::Timeout;
    // Receive causes this by taking fewer bytes than it was offered.
    case CURLE_WRITE_ERROR:
      return HttpFailure::TooLarge;
    default:
      return HttpFailure::Transfer;
  }
}

}  // namespace

CurlExchange::CurlExchange(engine::HttpRequest request, std::stop_token stop)
    : request_(std::move(request)), stop_(std::move(stop)) {}

CURLcode CurlExchange::Prepare(CURL* handle, const std::string& trustedRootsFile) {
  if (!handle) return CURLE_FAILED_INIT;
  // Headers are later joined into lines as they stand, so an invalid one refuses the request, as
  // BadRequest.
  for (const auto& [name, value] : request_.headers) {
    if (!engine::IsValidHeader(name, value)) return CURLE_BAD_FUNCTION_ARGUMENT;
  }

  curl_easy_setopt(handle, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_DEFAULT_PROTOCOL, "https");
  if (!request_.useSystemProxy) curl_easy_setopt(handle, CURLOPT_PROXY, "");

  // To curl a time-out of 0 means none.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max<long>(1, request_.timeout.count()));
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Without this, giving up on a request waits for its name lookup to end.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
  // SetTrust must run after this, as it sets the same option to 1 where there is a certificate
  // check.
  curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, request_.keepAlive ? 0L : 1L);

  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, CheckStop);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

  SetMessage(handle);
  return SetTrust(handle, trustedRootsFile);
}

void CurlExchange::SetMessage(CURL* handle) {
  const auto addLine = [this](const std::string& line) {
    // Append returns the head of the same list, so reset would free it were it not released first.
    headerLines_.reset(curl_slist_append(headerLines_.release(), line.c_str()));
  };
  // In curl's notation "Name;" sends an empty header, and "Name:" holds back one of curl's own.
  for (const auto& [name, value] : request_.headers) {
    addLine(value.empty() ? name + ";" : std::string(name).append(": ").append(value));
  }
  addLine("Content-Type:");
  addLine("Expect:");
  if (!request_.keepAlive) addLine("Connection: close");
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerLines_.get());

  if (request_.method == engine::HttpMethod::Get) return;
  // The body may hold zero bytes, so curl is told its size. It does not copy the body, which stays
  // in request_.
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                   static_cast<curl_off_t>(request_.body.size()));
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request_.body.data());
  if (request_.method == engine::HttpMethod::Put) {
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
  }
}

CURLcode CurlExchange::SetTrust(CURL* handle, const std::string& trustedRootsFile) {
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trustedRootsFile.empty()) {
    curl_easy_setopt(handle, CURLOPT_CAINFO, trustedRootsFile.c_str());
    curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
  } else if (curl_version_info(CURLVERSION_NOW)->capath) {
    // Parsing the whole bundle takes several frames; the folder is read one root at a time.
    curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
  }
  if (!request_.acceptCertificate) return CURLE_OK;

  // A reused connection or a resumed session would get past the check unasked.
  curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_SESSIONID_CACHE, 0L);
  curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, &request_.acceptCertificate);
  // Where curl's TLS library does not support this, the error goes back through Prepare and the
  // request is not run without its check.
  return curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, InstallCheck);
}

// On failure the handle is not touched, so it may be null. A reply such as 404 counts as a success
// and keeps its body, which is moved out, so call this once.
engine::HttpResponse CurlExchange::Finish(CURL* handle, CURLcode result) {
  if (result != CURLE_OK) {
    const HttpFailure failure = FailureOf(result);
    return {.failure = failure,
            .failureText = failure == HttpFailure::TooLarge ? "The reply is too large"
                                                            : curl_easy_strerror(result)};
  }
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  return {.status = static_cast<int>(status), .body = std::move(body_)};
}

// A return other than count makes curl end the transfer with a write error. At a limit of 1000
// with 900 bytes held, 100 more are taken but 101 are refused.
std::size_t CurlExchange::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
  auto& exchange = *static_cast<CurlExchange*>(self);
  if (exchange.body_.size() + count > exchange.request_.maxResponseSize) return 0;
  exchange.body_.append(bytes, count);
  return count;
}

int CurlExchange::CheckStop(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<CurlExchange*>(self)->stop_.stop_requested() ? 1 : 0;
}

}  // namespace platform
