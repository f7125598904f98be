#pragma once

#include <cstdint>
#include <optional>

#include "framework/json/json.h"

namespace tallygrid {

// The entries that wait for upload to the game service. They lie in files under "tarvo/event", each named for
// the Unix second at which it was started, and survive restarts. While a batch is on its way those files
// stand still, and new entries wait in the file "pending".
class TarvoEventLog {
public:
    static constexpr int LOG_BATCH_LIMIT = 50;

    // Takes up the files of earlier runs.
    void Open();
    // Stores entries from elsewhere as a file of their own. For before `Open`.
    static void Import(const JArray& entries);

    void AddLog(const JObject& entry);

    // The oldest entries, which count as on their way until one of the two calls below. An empty handle when
    // there are none, or when a batch is on its way already.
    JArray TakeBatch();
    void KeepBatch();
    void DropBatch();

private:
    struct Upload {
        std::int64_t File;
        // The entries of the file that are not in the batch.
        JArray Rest;
    };

    void StartNewFile();
    void RollWhenFull();
    void MergePending();

    std::int64_t _curLogFile = 0;
    JArray _logList;
    JArray _pendingList;
    std::optional<Upload> _upload;
};

}  // namespace tallygrid
