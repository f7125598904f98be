#include "client/gameservice/tarvo_event_log.h"

#include <algorithm>
#include <vector>

#include "client/core/cache_file.h"
#include "client/gameservice/tarvo_files.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/plain_text.h"
#include "engine/platform/wall_clock.h"

namespace tallygrid {
namespace {

constexpr const char* PendingFile = "event/pending";
constexpr std::int64_t MaxAgeSeconds = 14 * 24 * 60 * 60;

std::string LogFile(std::int64_t number) {
    return "event/" + std::to_string(number);
}

// Oldest first.
std::vector<std::int64_t> ListLogFiles() {
    std::vector<std::int64_t> numbers;
    log::Guard([&] {
        for (const auto& file : files::List(CacheFile::PathOf(tarvo_files::CacheName("event")))) {
            const auto number = plain_text::ParseNumber<std::int64_t>(file.filename().string());
            if (number) numbers.push_back(*number);
        }
    });
    std::ranges::sort(numbers);
    return numbers;
}

std::int64_t FreeFileNumber() {
    std::int64_t number = wall_clock::UnixSeconds();
    while (CacheFile::IsFileExist(tarvo_files::CacheName(LogFile(number)))) ++number;
    return number;
}

void PruneOldFiles() {
    for (const std::int64_t number : ListLogFiles()) {
        if (number <= wall_clock::UnixSeconds() - MaxAgeSeconds) tarvo_files::Delete(LogFile(number));
    }
}

}  // namespace

void TarvoEventLog::Open() {
    const std::vector<std::int64_t> numbers = ListLogFiles();
    if (numbers.empty()) {
        StartNewFile();
    } else {
        _curLogFile = numbers.back();
        _logList = tarvo_files::ReadArray(LogFile(_curLogFile));
        RollWhenFull();
    }
    _pendingList = tarvo_files::ReadArray(PendingFile);
    MergePending();
}

void TarvoEventLog::Import(const JArray& entries) {
    tarvo_files::Write(LogFile(FreeFileNumber()), entries);
}

void TarvoEventLog::AddLog(const JObject& entry) {
    if (_upload) {
        _pendingList.Add(entry);
        tarvo_files::Write(PendingFile, _pendingList);
        return;
    }
    RollWhenFull();
    _logList.Add(entry);
    tarvo_files::Write(LogFile(_curLogFile), _logList);
}

JArray TarvoEventLog::TakeBatch() {
    if (_upload) return nullptr;
    for (const std::int64_t number : ListLogFiles()) {
        JArray batch;
        JArray rest;
        for (const JToken& entry : tarvo_files::ReadArray(LogFile(number))) {
            (batch.Count() < LOG_BATCH_LIMIT ? batch : rest).Add(entry);
        }
        if (batch.Count() == 0) continue;
        _upload = Upload{number, rest};
        return batch;
    }
    return nullptr;
}

void TarvoEventLog::KeepBatch() {
    _upload.reset();
    MergePending();
}

void TarvoEventLog::DropBatch() {
    const auto [file, rest] = _upload.value();
    if (rest.Count() > 0) {
        tarvo_files::Write(LogFile(file), rest);
        if (file == _curLogFile) _logList = rest;
    } else {
        tarvo_files::Delete(LogFile(file));
        if (file == _curLogFile) StartNewFile();
    }
    _upload.reset();
    MergePending();
}

void TarvoEventLog::StartNewFile() {
    _curLogFile = FreeFileNumber();
    _logList = JArray();
}

void TarvoEventLog::RollWhenFull() {
    if (_logList.Count() < LOG_BATCH_LIMIT) return;
    StartNewFile();
    PruneOldFiles();
}

void TarvoEventLog::MergePending() {
    if (_pendingList.Count() == 0) return;
    RollWhenFull();
    _logList.AddRange(_pendingList);
    tarvo_files::Write(LogFile(_curLogFile), _logList);
    _pendingList.Clear();
    tarvo_files::Delete(PendingFile);
    RollWhenFull();
}

}  // namespace tallygrid
