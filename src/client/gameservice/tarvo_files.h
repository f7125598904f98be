#pragma once

#include <string>

#include "framework/json/json.h"

// What the game-service client keeps in the folder "tarvo" of the data folder, by name within it. A file that
// is damaged counts as absent, and a failure to write is only logged.
namespace tallygrid::tarvo_files {

inline const std::string Session = "session";
inline const std::string Param = "param";
inline const std::string Config = "config";

// The name as `CacheFile` knows it.
std::string CacheName(const std::string& name);

// Empty containers for a file that is absent.
JObject ReadObject(const std::string& name);
JArray ReadArray(const std::string& name);
void Write(const std::string& name, const JToken& content);
void Delete(const std::string& name);

}  // namespace tallygrid::tarvo_files
