#include "engine/Storage/SaveWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/Async/Scheduler.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"

namespace Engine
{
namespace
{
// The way back to one runtime's main thread. Its owner lives in the runtime's persistent scene; when the runtime
// goes, the owner finishes the queued writes and closes the link, so no worker posts into a dead scheduler.
struct MainThreadLink
{
    std::mutex Mutex;
    Scheduler* Target = nullptr;
    bool Open = true;

    void Post(std::function<void()> work)
    {
        std::lock_guard lock(Mutex);
        if (Open && Target)
        {
            Target->Post(std::move(work));
        }
    }
};

// One per runtime, shared by every writer that posts to it.
struct MainThreadLinkOwner
{
    std::shared_ptr<MainThreadLink> Link = std::make_shared<MainThreadLink>();
    // Writers that used the link; a writer destroyed first has finished its queue already.
    std::vector<std::pair<std::weak_ptr<const void>, SaveWriter*>> Writers;

    MainThreadLinkOwner() = default;
    MainThreadLinkOwner(const MainThreadLinkOwner&) = delete;
    MainThreadLinkOwner& operator=(const MainThreadLinkOwner&) = delete;
    ~MainThreadLinkOwner()
    {
        for (auto& [lifetime, writer] : Writers)
        {
            if (auto alive = lifetime.lock())
            {
                writer->Flush();
            }
        }
        std::lock_guard lock(Link->Mutex);
        Link->Open = false;
    }
};

std::shared_ptr<MainThreadLink> LinkOf(Runtime& runtime, SaveWriter& writer,
                                       const std::shared_ptr<const void>& lifetime)
{
    Scene& persistent = runtime.PersistentScene();
    auto owner = persistent.GetAttachment<MainThreadLinkOwner>();
    if (!owner)
    {
        owner = std::make_shared<MainThreadLinkOwner>();
        owner->Link->Target = &runtime.GetScheduler();
        persistent.SetAttachment<MainThreadLinkOwner>(owner);
    }
    const bool known =
        std::any_of(owner->Writers.begin(), owner->Writers.end(),
                    [&](const auto& entry) { return entry.second == &writer && !entry.first.expired(); });
    if (!known)
    {
        std::erase_if(owner->Writers, [](const auto& entry) { return entry.first.expired(); });
        owner->Writers.emplace_back(lifetime, &writer);
    }
    return owner->Link;
}

void WriteAll(int fd, const std::string& text, const std::filesystem::path& path)
{
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0)
    {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "write " + path.string());
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
}

void SyncDirectory(const std::filesystem::path& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}

void WriteFile(const std::filesystem::path& file, const std::string& text,
               const std::function<void(const std::filesystem::path&)>& beforeRename)
{
    if (file.has_parent_path())
    {
        std::filesystem::create_directories(file.parent_path());
    }
    auto temporary = file;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        throw std::system_error(errno, std::generic_category(), "open " + temporary.string());
    }
    try
    {
        WriteAll(fd, text, temporary);
        if (::fsync(fd) != 0)
        {
            throw std::system_error(errno, std::generic_category(), "flush " + temporary.string());
        }
    }
    catch (...)
    {
        ::close(fd);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    if (::close(fd) != 0)
    {
        throw std::system_error(errno, std::generic_category(), "close " + temporary.string());
    }
    if (beforeRename)
    {
        beforeRename(temporary);
    }
    std::filesystem::rename(temporary, file);
    SyncDirectory(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
}
} // namespace

struct SaveWriter::Job
{
    enum class Kind
    {
        Write,
        SetAside,
    };
    Kind What = Kind::Write;
    std::filesystem::path File;
    std::string Text;
    std::shared_ptr<MainThreadLink> Link;
    TaskCompletionSource<void> Completion;
};

SaveWriter::SaveWriter() : _worker([this] { Run(); }) {}

SaveWriter::~SaveWriter()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
}

SaveWriter& SaveWriter::Shared()
{
    static SaveWriter writer;
    return writer;
}

Task<void> SaveWriter::WriteAsync(std::filesystem::path file, std::string text)
{
    auto job = std::make_shared<Job>();
    job->File = std::move(file);
    job->Text = std::move(text);
    Task<void> task = job->Completion.GetTask();
    // The failure is logged where it happens; nobody has to await the save.
    task.State()->Observed = true;
    Runtime* runtime = Runtime::Current();
    if (!runtime)
    {
        Execute(*job);
        return task;
    }
    job->Link = LinkOf(*runtime, *this, _lifetime);
    Enqueue(job);
    return task;
}

void SaveWriter::SetAsideMalformed(std::filesystem::path file)
{
    auto job = std::make_shared<Job>();
    job->What = Job::Kind::SetAside;
    job->File = std::move(file);
    Enqueue(job);
}

void SaveWriter::Enqueue(std::shared_ptr<Job> job)
{
    {
        std::lock_guard lock(_mutex);
        auto& pending = _pending[job->File];
        ++(job->What == Job::Kind::Write ? pending.Writes : pending.SetAsides);
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
}

void SaveWriter::Flush()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

void SaveWriter::SetBeforeRenameHook(std::function<void(const std::filesystem::path&)> hook)
{
    std::lock_guard lock(_mutex);
    _beforeRename = std::move(hook);
}

void SaveWriter::Run()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty())
        {
            return;
        }
        auto job = std::move(_queue.front());
        _queue.pop_front();
        // A later write of the same file holds a newer snapshot of the whole record: this one can be skipped, unless
        // a set-aside of that file waits in between.
        bool superseded = false;
        auto& pending = _pending[job->File];
        if (job->What == Job::Kind::Write)
        {
            --pending.Writes;
            superseded = pending.Writes > 0 && pending.SetAsides == 0;
        }
        else
        {
            --pending.SetAsides;
        }
        if (pending.Writes == 0 && pending.SetAsides == 0)
        {
            _pending.erase(job->File);
        }
        _busy = true;
        lock.unlock();
        if (superseded)
        {
            Complete(*job, nullptr);
        }
        else
        {
            Execute(*job);
        }
        lock.lock();
        _busy = false;
        if (_queue.empty())
        {
            _idle.notify_all();
        }
    }
}

void SaveWriter::Execute(Job& job)
{
    if (job.What == Job::Kind::SetAside)
    {
        try
        {
            CopyAside(job.File);
        }
        catch (const std::exception& error)
        {
            // Nothing to hand back: the next write goes on regardless.
            Log::Error(fmt::format("Failed to keep a copy of {}: {}", job.File.string(), error.what()));
        }
        return;
    }

    std::function<void(const std::filesystem::path&)> beforeRename;
    {
        std::lock_guard lock(_mutex);
        beforeRename = _beforeRename;
    }
    std::exception_ptr failure;
    try
    {
        WriteFile(job.File, job.Text, beforeRename);
    }
    catch (...)
    {
        failure = std::current_exception();
    }

    Complete(job, failure);
}

void SaveWriter::Complete(Job& job, std::exception_ptr failure)
{
    auto completion = job.Completion;
    auto path = job.File.string();
    auto finish = [completion, failure, path]() mutable
    {
        if (failure)
        {
            Log::Error(fmt::format("Failed to save {}: {}", path, DescribeException(failure)));
            completion.SetException(failure);
        }
        else
        {
            completion.SetResult();
        }
    };
    if (job.Link)
    {
        job.Link->Post(std::move(finish));
    }
    else
    {
        finish();
    }
}

void SaveWriter::WriteFileAtomically(const std::filesystem::path& file, const std::string& text)
{
    WriteFile(file, text, nullptr);
}

std::optional<std::filesystem::path> SaveWriter::CopyAside(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
    {
        return std::nullopt;
    }
    auto target = file;
    target += ".corrupt";
    // An older copy may hold the progress that was lost first: never overwrite one.
    for (int n = 1; std::filesystem::exists(target); ++n)
    {
        target = file;
        target += fmt::format(".corrupt.{}", n);
    }
    std::filesystem::copy_file(file, target);
    return target;
}

std::optional<std::string> SaveWriter::ReadText(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
    {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        throw std::runtime_error("The file " + file.string() + " cannot be read.");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad())
    {
        throw std::runtime_error("The file " + file.string() + " cannot be read.");
    }
    return text.str();
}
} // namespace Engine
