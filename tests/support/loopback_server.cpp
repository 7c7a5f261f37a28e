/*
 * Runs a real HTTP or HTTPS server on the local machine, so that network code can be tested
 * against prepared answers. The constructor binds a port and starts a listening thread; requests
 * are then handled on the server's threads, which record them and look up the answer by path. The
 * test thread sets answers with On and reads the record with Seen, and one mutex guards both.
 * TestCertificate makes the key pair for HTTPS, and Gzip packs bodies.
 */
#include "support/loopback_server.h"

#include <future>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/core_names.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <zlib.h>

namespace support {

// Makes a self-signed certificate: subject and issuer are the same name, and its own key signs it.
// `subject` is in OpenSSL's notation for alternative names, such as "DNS:localhost". The folder
// must exist.
TestCertificate::TestCertificate(const std::string& folder, const std::string& subject)
    : certificateFile(folder + "/certificate.pem"), keyFile(folder + "/key.pem") {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* certificate = X509_new();
  X509_set_version(certificate, X509_VERSION_3);
  // Valid from an hour ago to an hour ahead, in seconds, which leaves room for a clock that is
  // slightly off.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509_EXTENSION* names =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject.c_str());
  X509_add_ext(certificate, names, -1);
  X509_sign(certificate, key, EVP_sha256());

  BIO* file = BIO_new_file(certificateFile.c_str(), "w");
  PEM_write_bio_X509(file, certificate);
  BIO_free(file);
  file = BIO_new_file(keyFile.c_str(), "w");
  PEM_write_bio_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
  BIO_free(file);

  // An uncompressed P-256 point is a marker byte and two coordinates of 32 bytes, 65 in all, so
  // publicKey becomes 130 hex digits.
  unsigned char point[65] = {};
  EVP_PKEY_get_octet_string_param(key, OSSL_PKEY_PARAM_PUB_KEY, point, sizeof point, nullptr);
  for (const unsigned char byte : point) publicKey += fmt::format("{:02X}", byte);

  X509_EXTENSION_free(names);
  X509_free(certificate);
  EVP_PKEY_free(key);
}

struct LoopbackServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    seen.push_back({request.method,
                    request.target,
                    {request.headers.begin(), request.headers.end()},
                    request.body});
    // Looked up without the query, though the record keeps it: "/a?x=1" is noted in full and gets
    // the answer for "/a".
    const auto found = answers.find(request.path);
    const Answer answer =
        found != answers.end() ? found->second : Answer{R"({"code":200,"data":{}})"};
    // The answer is a copy, so the lock can go before any waiting. If it were held, a silent
    // request would block On, Seen and the other requests.
    lock.unlock();

    // A type that the server library does not compress by itself.
    const char* type = "application/octet-stream";
    response.status = answer.status;
    // Holds the request until the destructor fulfils `closing`.
    if (answer.manner == Answer::Manner::Silent) closed.wait();
    if (answer.manner != Answer::Manner::CutShort) return response.set_content(answer.body, type);
    // Promises one byte more than the body has, then breaks off: for a body of 10 bytes the client
    // is told 11 and sees the connection end early.
    response.set_content_provider(answer.body.size() + 1, type,
                                  [answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(answer.body.data(), answer.body.size());
                                    return false;
                                  });
  }

  std::unique_ptr<httplib::Server> server;
  std::string url;
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::vector<SeenRequest> seen;
  std::promise<void> closing;
  // Must come after `closing`, from which it is initialised. It is shared because several silent
  // requests may wait at once.
  const std::shared_future<void> closed = closing.get_future();
  std::thread thread;
};

LoopbackServer::LoopbackServer(const TestCertificate* certificate)
    : state_(std::make_unique<State>()) {
  std::unique_ptr<httplib::Server>& server = state_->server;
  server.reset(certificate ? new httplib::SSLServer(certificate->certificateFile.c_str(),
                                                    certificate->keyFile.c_str())
                           : new httplib::Server);
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    state_->Serve(request, response);
  };
  server->Get(".*", serve).Put(".*", serve).Post(".*", serve).set_tcp_nodelay(true);
  // Binding before the thread starts makes the port known here, and letting the system choose it
  // keeps servers that run side by side apart.
  state_->url = fmt::format("{}://127.0.0.1:{}", certificate ? "https" : "http",
                            server->bind_to_any_port("127.0.0.1"));
  state_->thread = std::thread([&server] { server->listen_after_bind(); });
  // A server that is not running yet would not hear the order to stop.
  while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Silent requests have to be released first; otherwise the server would wait for their handlers
  // and join would not return.
  state_->closing.set_value();
  state_->server->stop();
  state_->thread.join();
}

std::string LoopbackServer::Url() const { return state_->url; }

void LoopbackServer::On(const std::string& path, Answer answer) {
  const std::scoped_lock lock(state_->mutex);
  state_->answers[path] = std::move(answer);
}

std::vector<SeenRequest> LoopbackServer::Seen(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  std::vector<SeenRequest> seen = state_->seen;
  // Matches by prefix, so "/a" also finds "/a?x=1" and "/ab"; an empty path keeps every request.
  std::erase_if(seen,
                [&](const SeenRequest& request) { return !request.target.starts_with(path); });
  return seen;
}

std::string Gzip(std::string text) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
  // The bound is the largest size the packed text can have under these settings, so a single
  // deflate call finishes. The string is then cut to the bytes written.
  std::string packed(deflateBound(&stream, text.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(text.data());
  stream.avail_in = text.size();
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = packed.size();
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

}  // namespace support
