#include "client/gameservice/tarvo_migration.h"

#include "client/gameservice/tarvo_event_log.h"
#include "client/gameservice/tarvo_files.h"
#include "engine/platform/plain_text.h"
#include "engine/platform/preferences.h"

namespace tallygrid {
namespace {

// Hands the preference's text to `use` when there is one, and then deletes it.
template <class Use>
void Consume(const std::string& key, Use use) {
    if (!preferences::HasKey(key)) return;
    use(preferences::GetString(key));
    preferences::DeleteKey(key);
}

std::int64_t ToNumber(std::string_view text) {
    return plain_text::ParseNumber<std::int64_t>(text).value_or(0);
}

// `text` is the identifier, a comma and the start.
void MigrateSession(const std::string& text, std::int64_t lastAlive) {
    const std::vector<std::string> parts = plain_text::Split(text, ',');
    const std::int64_t start = parts.size() > 1 ? ToNumber(parts[1]) : 0;
    if (start <= 0 || lastAlive < start) return;
    tarvo_files::Write(tarvo_files::Session,
                       JObject{{"se", parts[0]}, {"start", start}, {"last", lastAlive}});
}

}  // namespace

void MigrateTarvoPreferences() {
    Consume("X_HB_INTERVAL", [](const std::string& text) {
        tarvo_files::Write(tarvo_files::Param, JObject{{"hbInterval", ToNumber(text)}});
    });
    Consume("X_CONFIG", [](const std::string& text) {
        tarvo_files::Write(tarvo_files::Config, JObject::OptParse(text));
    });
    std::int64_t lastAlive = 0;
    Consume(TarvoAliveKey, [&](const std::string& text) { lastAlive = ToNumber(text); });
    Consume("X_SESSION_NOW", [&](const std::string& text) { MigrateSession(text, lastAlive); });
    Consume("X_SESSION_LOG", [](const std::string& text) { TarvoEventLog::Import(JArray::OptParse(text)); });
}

}  // namespace tallygrid
