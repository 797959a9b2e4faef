#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Async/Task.h"

namespace Engine
{
class Scheduler;

// Writes save files on one worker thread. The caller hands over the finished text (the snapshot is taken on the
// main thread), writes run in the order they were asked for (a write that a later one of the same file supersedes is
// skipped and reported done when the newer one is on disk), and each replaces its file through a temporary file that is
// flushed to disk and renamed over the old one, so a crash never leaves a torn file. The outcome comes back to the main
// thread through the scheduler's post queue; a failure is logged there and faults the task.
class SaveWriter
{
public:
    SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    // Finishes every queued write first.
    ~SaveWriter();

    // The process-wide writer.
    [[nodiscard]] static SaveWriter& Shared();

    // Queues the text for the file. Without a running scheduler the write runs at once on the calling thread.
    Task<void> WriteAsync(std::filesystem::path file, std::string text);
    // Queues a copy of the file's current contents to "<file>.corrupt" (or "<file>.corrupt.N" when that exists), so
    // that a file that failed to load is not lost when the next write replaces it. A missing file is no error.
    void SetAsideMalformed(std::filesystem::path file);
    // Blocks until every queued job has run (quit, tests).
    void Flush();

    // Test seam: runs on the worker after the temporary file is written and before the rename; a throw fails it.
    void SetBeforeRenameHook(std::function<void(const std::filesystem::path&)> hook);

    // The largest file ReadText reads: the real saves are a few kilobytes, and a huge one would stall the start.
    static constexpr uintmax_t kMaxFileBytes = 4 * 1024 * 1024;
    // How many copies of one file are kept aside at most.
    static constexpr int kMaxCopiesAside = 100;

    // Writes a file the same way, on the calling thread (preferences, tools); throws on failure. The temporary file
    // has a name of its own, created new, so no planted file or link is ever opened, and no folder on the way
    // inside the data folder may be a link (DataFolder::CreateFolders).
    static void WriteFileAtomically(const std::filesystem::path& file, const std::string& text);
    // Copies a file aside as SetAsideMalformed does, on the calling thread; returns the path of the copy that holds
    // its text (an identical earlier copy is kept instead of a new one), or nullopt for a missing file. A link is
    // not copied: that throws, so nothing outside the data folder is read into it.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file);
    // The whole text of a file, or nullopt when it does not exist. Throws on a read error, for a link (in its name
    // or a folder on the way inside the data folder), for anything but a regular file, and for a file larger than
    // kMaxFileBytes.
    [[nodiscard]] static std::optional<std::string> ReadText(const std::filesystem::path& file);

private:
    struct Job;
    void Run();
    void Enqueue(std::shared_ptr<Job> job);
    void Execute(Job& job);
    static void Complete(Job& job, std::exception_ptr failure, bool report = true);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    struct Pending
    {
        int Writes = 0;
        int SetAsides = 0;
        // The newest queued write, which completes the writes it supersedes.
        std::shared_ptr<Job> LastWrite;
    };
    std::deque<std::shared_ptr<Job>> _queue;
    // Queued jobs per file, so that a superseded write is found without walking the queue.
    std::map<std::filesystem::path, Pending> _pending;
    bool _busy = false;
    bool _stopping = false;
    std::function<void(const std::filesystem::path&)> _beforeRename;
    // Lets a runtime that outlives this writer know it is gone.
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
    std::thread _worker;
};
} // namespace Engine
