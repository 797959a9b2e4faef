#include "engine/Storage/SaveWriter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include <fmt/format.h>

#include "engine/Async/Scheduler.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"
#include "engine/Storage/DataFolder.h"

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

// Closes a descriptor when it goes.
struct FileHandle
{
    int Fd = -1;
    explicit FileHandle(int fd) : Fd(fd) {}
    FileHandle(FileHandle&& other) noexcept : Fd(std::exchange(other.Fd, -1)) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle& operator=(FileHandle&&) = delete;
    ~FileHandle()
    {
        if (Fd >= 0)
        {
            ::close(Fd);
        }
    }
};

// Creates a new file that nothing else names yet: O_EXCL with O_NOFOLLOW never opens a planted file or link.
FileHandle CreateNew(const std::filesystem::path& file)
{
    FileHandle handle(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (handle.Fd < 0)
    {
        throw std::system_error(errno, std::generic_category(), "create " + file.string());
    }
    return handle;
}

// A temporary name beside the file that no earlier write (nor a planted entry) holds.
std::pair<std::filesystem::path, int> CreateTemporary(const std::filesystem::path& file)
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0;; ++attempt)
    {
        auto temporary = file;
        temporary += fmt::format(".{:08x}{:04x}.tmp", random(), counter++ & 0xffffu);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0)
        {
            return {temporary, fd};
        }
        if (errno != EEXIST || attempt >= 16)
        {
            throw std::system_error(errno, std::generic_category(), "create " + temporary.string());
        }
    }
}

// The whole contents behind an open descriptor, refusing more than the limit.
std::string ReadAll(int fd, const std::filesystem::path& file, uintmax_t limit)
{
    std::string text;
    char buffer[65536];
    while (true)
    {
        const ssize_t count = ::read(fd, buffer, sizeof(buffer));
        if (count < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "read " + file.string());
        }
        if (count == 0)
        {
            return text;
        }
        text.append(buffer, static_cast<size_t>(count));
        if (text.size() > limit)
        {
            throw std::runtime_error(
                fmt::format("The file {} is larger than the {} bytes a save may hold.", file.string(), limit));
        }
    }
}

// Opens an existing regular file for reading without following a link (in the file's own name or, inside the data
// folder, in the folders on the way); nullopt when it does not exist.
std::optional<std::pair<FileHandle, uintmax_t>> OpenToRead(const std::filesystem::path& file)
{
    if (file.has_parent_path())
    {
        DataFolder::RequireNoLinks(file.parent_path());
    }
    // Non-blocking, so that a planted pipe cannot hold the start-up; regular files ignore the flag.
    FileHandle handle(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (handle.Fd < 0)
    {
        if (errno == ENOENT)
        {
            return std::nullopt;
        }
        if (errno == ELOOP)
        {
            throw DataFolder::LinkRefused(
                fmt::format("'{}' is a link: the game reads and writes no save through a link", file.string()));
        }
        throw std::system_error(errno, std::generic_category(), "open " + file.string());
    }
    struct stat info
    {
    };
    if (::fstat(handle.Fd, &info) != 0)
    {
        throw std::system_error(errno, std::generic_category(), "stat " + file.string());
    }
    if (!S_ISREG(info.st_mode))
    {
        throw std::runtime_error(fmt::format("'{}' is not a regular file", file.string()));
    }
    return std::make_pair(std::move(handle), static_cast<uintmax_t>(info.st_size));
}

void WriteFile(const std::filesystem::path& file, const std::string& text,
               const std::function<void(const std::filesystem::path&)>& beforeRename)
{
    if (file.has_parent_path())
    {
        DataFolder::CreateFolders(file.parent_path());
    }
    auto [temporary, fd] = CreateTemporary(file);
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
    try
    {
        if (::close(fd) != 0)
        {
            throw std::system_error(errno, std::generic_category(), "close " + temporary.string());
        }
        if (beforeRename)
        {
            beforeRename(temporary);
        }
        // The rename replaces the file's own entry, also a link planted there, and never follows it.
        std::filesystem::rename(temporary, file);
    }
    catch (...)
    {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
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
    // Writes of the same file that this one superseded: they complete with it, once its text is on disk.
    std::vector<std::shared_ptr<Job>> Superseded;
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
        if (job->What == Job::Kind::Write)
        {
            pending.LastWrite = job;
        }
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
            if (superseded)
            {
                // Reported done only when the newer text is on disk, so a kill before then loses no reported save.
                auto& successor = pending.LastWrite->Superseded;
                successor.push_back(job);
                std::move(job->Superseded.begin(), job->Superseded.end(), std::back_inserter(successor));
                job->Superseded.clear();
            }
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
        if (!superseded)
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

void SaveWriter::Complete(Job& job, std::exception_ptr failure, bool report)
{
    for (const auto& earlier : job.Superseded)
    {
        // One failure, logged once: the superseded writes fault with the same error.
        Complete(*earlier, failure, false);
    }
    auto completion = job.Completion;
    auto path = job.File.string();
    auto finish = [completion, failure, path, report]() mutable
    {
        if (failure)
        {
            if (report)
            {
                Log::Error(fmt::format("Failed to save {}: {}", path, DescribeException(failure)));
            }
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
    auto source = OpenToRead(file);
    if (!source)
    {
        return std::nullopt;
    }
    const std::string text = ReadAll(source->first.Fd, file, std::numeric_limits<uintmax_t>::max());
    // An older copy may hold the progress that was lost first: never overwrite one. The same bad file found again
    // on a later start is already kept, so it is not copied again.
    for (int n = 0; n < kMaxCopiesAside; ++n)
    {
        auto target = file;
        target += n == 0 ? std::string(".corrupt") : fmt::format(".corrupt.{}", n);
        const auto status = std::filesystem::symlink_status(target);
        if (status.type() == std::filesystem::file_type::regular)
        {
            std::error_code error;
            if (std::filesystem::file_size(target, error) == text.size() && !error)
            {
                auto copy = OpenToRead(target);
                if (copy && ReadAll(copy->first.Fd, target, text.size()) == text)
                {
                    return target;
                }
            }
            continue;
        }
        if (status.type() != std::filesystem::file_type::not_found)
        {
            continue;
        }
        FileHandle copy = CreateNew(target);
        WriteAll(copy.Fd, text, target);
        ::fsync(copy.Fd);
        return target;
    }
    throw std::runtime_error(fmt::format("{} copies of {} are kept already", kMaxCopiesAside, file.string()));
}

std::optional<std::string> SaveWriter::ReadText(const std::filesystem::path& file)
{
    auto opened = OpenToRead(file);
    if (!opened)
    {
        return std::nullopt;
    }
    if (opened->second > kMaxFileBytes)
    {
        throw std::runtime_error(
            fmt::format("The file {} is larger than the {} bytes a save may hold.", file.string(), kMaxFileBytes));
    }
    return ReadAll(opened->first.Fd, file, kMaxFileBytes);
}
} // namespace Engine
