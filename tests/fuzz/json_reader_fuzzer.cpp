#include <cstdint>
#include <cstdlib>

#include "backend/client_log.h"
#include "backend/errors/zubeno_error.h"
#include "backend/models/login_models.h"

// Takes any bytes down each road that a reply of the backend can go.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace backend;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  ClientLog().Mask(GenerateZubenoError("/Path", std::string(text), {}).GenerateErrorReport());

  const std::optional<JsonValue> value = TryDeserializeObject(text);
  if (!value) return 0;

  // Whatever was read can be written, and is the same after one more round.
  const JsonValue reread = DeserializeObject(SerializeObject(*value).value());
  if (DeserializeObject(SerializeObject(reread).value()) != reread) std::abort();

  try {
    FromJsonValue<LoginResult>(*value).ToJson();
  } catch (const JsonError&) {
    // A value that does not fit the record is refused so, and in no other way.
  }
  return 0;
}
