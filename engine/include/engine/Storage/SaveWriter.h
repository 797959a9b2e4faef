#pragma once

#include <condition_variable>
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
// skipped and reported done), and each replaces its file through a temporary file that is flushed to disk and
// renamed over the old one, so a crash never leaves a torn file. The outcome comes
// back to the main thread through the scheduler's post queue; a failure is logged there and faults the task.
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

    // Writes a file the same way, on the calling thread (preferences, tools); throws on failure.
    static void WriteFileAtomically(const std::filesystem::path& file, const std::string& text);
    // Copies a file aside as SetAsideMalformed does, on the calling thread; returns the copy's path, if one was made.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file);
    // The whole text of a file, or nullopt when it does not exist; throws on a read error.
    [[nodiscard]] static std::optional<std::string> ReadText(const std::filesystem::path& file);

private:
    struct Job;
    void Run();
    void Enqueue(std::shared_ptr<Job> job);
    void Execute(Job& job);
    static void Complete(Job& job, std::exception_ptr failure);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    struct Pending
    {
        int Writes = 0;
        int SetAsides = 0;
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
