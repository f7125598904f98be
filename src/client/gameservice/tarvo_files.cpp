#include "client/gameservice/tarvo_files.h"

#include "client/core/cache_file.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace tallygrid::tarvo_files {

std::string CacheName(const std::string& name) {
    return "tarvo/" + name;
}

JObject ReadObject(const std::string& name) {
    return JObject::OptParse(CacheFile::Read(CacheName(name)).value_or(""));
}

JArray ReadArray(const std::string& name) {
    return JArray::OptParse(CacheFile::Read(CacheName(name)).value_or(""));
}

void Write(const std::string& name, const JToken& content) {
    // These are written in the middle of play, one of them every few seconds.
    log::Guard([&] { files::ReplaceQuickly(CacheFile::PathOf(CacheName(name)), content.ToString()); });
}

void Delete(const std::string& name) {
    CacheFile::DeleteFile(CacheName(name));
}

}  // namespace tallygrid::tarvo_files
