/*
 * Builds a record's object through two virtual hooks that add nothing by default, then passes it
 * to the JSON writer.
 */
#include "backend/json/json_record.h"

#include "backend/json/json_text.h"

namespace backend {

std::optional<std::string> ZubenoBaseModel::ToJson(JsonStrategy strategy) const {
  return SerializeObject(ToObject(strategy));
}

JsonObject ZubenoBaseModel::ToObject(JsonStrategy strategy) const {
  JsonObject object;
  WriteMembers(object, strategy);
  WriteCommonMembers(object, strategy);
  return object;
}

}  // namespace backend
