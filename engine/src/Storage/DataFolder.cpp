/*
 * Chooses the folder that holds the game's data, builds the save paths below it, and lists,
 * creates and deletes entries there. Root() settles the location on first use and keeps it in one
 * process-wide state, which SetRoot can replace or reset. Listing and single deletions go through
 * InsideRoot, which compares canonical paths and throws for anything outside. CreateFolders and
 * RequireNoLinks instead walk the path by name through StepsBelowRoot, because they must still see
 * a link in order to refuse it.
 */
#include "engine/Storage/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/Log/Log.h"

namespace Engine
{
namespace
{
struct RootState
{
    std::filesystem::path Root;
    // While false, Root is not meaningful and the next call of DataFolder::Root() reads the
    // environment.
    bool Resolved = false;
};

RootState& State()
{
    // Built on the first call, so code that runs during static initialisation can use it too.
    static RootState state;
    return state;
}

// The path with its parent folder made canonical (links and ".." resolved) and its own name kept as it is, so
// that a link is judged by where it lies, not by where it points.
std::filesystem::path Resolved(const std::filesystem::path& path)
{
    std::filesystem::path absolute = std::filesystem::absolute(path).lexically_normal();
    // Normalising keeps a trailing slash, so "/d/a/" has an empty file name. Dropping the slash
    // gives "/d/a", whose own name is then "a".
    if (!absolute.has_filename())
    {
        absolute = absolute.parent_path();
    }
    return std::filesystem::weakly_canonical(absolute.parent_path()) / absolute.filename();
}

// The resolved path; throws unless it lies strictly below the data folder (or is the folder itself, when allowed).
std::filesystem::path InsideRoot(const std::filesystem::path& path, bool allowRoot = false)
{
    const std::filesystem::path& root = DataFolder::Root();
    // The root folder of the file system would make every path count as inside. A relative root is
    // possible when HOME is relative, and its meaning would change with the working directory.
    if (root.empty() || !root.is_absolute() || root == root.root_path())
    {
        throw std::runtime_error(fmt::format("The data folder '{}' is not a safe place to change", root.string()));
    }
    std::filesystem::path canonicalRoot = std::filesystem::weakly_canonical(root);
    if (!canonicalRoot.has_filename())
    {
        canonicalRoot = canonicalRoot.parent_path();
    }
    std::filesystem::path target = Resolved(path);
    std::string name = target.filename().string();
    // The comparison goes by path component, not by character. With the root /d/game, the target
    // /d/game-old/x differs at the last root component and is outside, while /d/game/x uses up the
    // root with "x" left over and is inside.
    auto rootEnd = std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), target.begin(), target.end());
    bool within = rootEnd.first == canonicalRoot.end();
    bool isRoot = within && rootEnd.second == target.end();
    if (allowRoot && isRoot)
    {
        return target;
    }
    // The data folder itself is refused here unless the caller allowed it, so a delete can never
    // take the whole folder.
    if (!within || isRoot || name.empty() || name == "." || name == "..")
    {
        throw std::runtime_error(fmt::format("'{}' lies outside the data folder '{}'", path.string(), root.string()));
    }
    return target;
}

// The entries of a path below the data folder, from the first one inside it (none for the folder itself); nullopt for
// a path that does not lie in it (or when no absolute folder is in use).
std::optional<std::vector<std::filesystem::path>> StepsBelowRoot(const std::filesystem::path& path)
{
    const std::filesystem::path& root = DataFolder::Root();
    if (root.empty() || !root.is_absolute())
    {
        return std::nullopt;
    }
    std::filesystem::path base = root.lexically_normal();
    if (!base.has_filename() && base != base.root_path())
    {
        base = base.parent_path();
    }
    // Works on the text of the path alone. Canonicalising would replace a link by its target, and
    // the callers could no longer find the link.
    const std::filesystem::path relative = std::filesystem::absolute(path).lexically_normal().lexically_relative(base);
    if (relative.empty() || *relative.begin() == "..")
    {
        return std::nullopt;
    }
    std::vector<std::filesystem::path> steps;
    std::filesystem::path current = base;
    for (const auto& part : relative)
    {
        // The data folder itself gives the relative path ".", and a trailing slash gives an empty
        // last part. With the root /d, the path /d/a/b/ yields /d/a and then /d/a/b.
        if (part.empty() || part == ".")
        {
            continue;
        }
        current /= part;
        steps.push_back(current);
    }
    return steps;
}

// The status must come from symlink_status: status() follows links and would not report one.
void RefuseLink(const std::filesystem::path& path, std::filesystem::file_status status)
{
    if (status.type() == std::filesystem::file_type::symlink)
    {
        throw DataFolder::LinkRefused(
            fmt::format("'{}' is a link: the game reads and writes no save through a link", path.string()));
    }
}

std::vector<std::filesystem::path> List(const std::filesystem::path& folder, bool directories)
{
    std::filesystem::path target = InsideRoot(folder, true);
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(target))
    {
        // The entry's own type counts, so a link to a folder is listed among the files and not
        // among the directories.
        bool isDirectory = entry.symlink_status().type() == std::filesystem::file_type::directory;
        if (isDirectory == directories)
        {
            entries.push_back(entry.path());
        }
    }
    // The iterator gives no fixed order; sorting makes the result repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}
} // namespace

std::filesystem::path DataFolder::DefaultRoot(const char* xdgDataHome, const char* home)
{
    // A relative XDG_DATA_HOME is ignored like an empty one: "data" with the home /home/u gives
    // /home/u/.local/share/cogfort.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
    {
        return std::filesystem::path(xdgDataHome) / "cogfort";
    }
    if (home && *home)
    {
        return std::filesystem::path(home) / ".local" / "share" / "cogfort";
    }
    // No home at all: a folder beside the working directory still keeps the saves somewhere.
    return std::filesystem::absolute("cogfort-data");
}

const std::filesystem::path& DataFolder::Root()
{
    auto& state = State();
    if (!state.Resolved)
    {
        state.Root = DefaultRoot(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        state.Resolved = true;
    }
    return state.Root;
}

// An empty path drops the current choice, so the next Root() reads the environment again. A
// relative path is fixed against the working directory at the time of this call. References handed
// out by Root() see the change.
void DataFolder::SetRoot(std::filesystem::path root)
{
    auto& state = State();
    if (root.empty())
    {
        state.Resolved = false;
        state.Root.clear();
        return;
    }
    state.Root = std::filesystem::absolute(root);
    state.Resolved = true;
}

// Returns nullopt when the folder is ready, otherwise a message for the user. Permission bits
// alone do not prove that writing works, so it creates a real file and removes it again.
std::optional<std::string> DataFolder::Prepare()
{
    const auto& root = Root();
    std::error_code error;
    std::filesystem::create_directories(root, error);
    if (error)
    {
        return fmt::format("The data folder '{}' cannot be created: {}.", root.string(), error.message());
    }
    if (!std::filesystem::is_directory(root, error))
    {
        return fmt::format("The data folder '{}' is not a folder.", root.string());
    }
    const auto probe = root / fmt::format(".write-check-{}", ::getpid());
    // O_EXCL makes the call fail on an existing entry instead of opening it, which is what lets
    // the EEXIST case below be told apart.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST)
    {
        // Left by an earlier run that was killed with the same process id.
        ::unlink(probe.c_str());
        fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    if (fd < 0)
    {
        return fmt::format("The data folder '{}' cannot be written: {}.", root.string(),
                           std::generic_category().message(errno));
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

std::filesystem::path DataFolder::SaveRoot()
{
    return Root() / "JsonSaves";
}

// The collection "players" with the key "7" gives JsonSaves/players/7.json below the data folder.
std::filesystem::path DataFolder::SaveFile(const std::string& collection, const std::string& key)
{
    return SaveRoot() / collection / (key + ".json");
}

bool DataFolder::DeleteSaves()
{
    const auto& root = Root();
    if (root.empty() || !root.is_absolute() || root == root.root_path())
    {
        Log::Error(fmt::format("Refusing to delete the saves under the data folder '{}'.", root.string()));
        return false;
    }
    std::error_code error;
    // A missing save folder is no error, so deleting twice also returns true. On a failure part of
    // the saves may already be gone.
    std::filesystem::remove_all(SaveRoot(), error);
    if (error)
    {
        Log::Error(fmt::format("Failed to delete {}: {}", SaveRoot().string(), error.message()));
        return false;
    }
    return true;
}
std::vector<std::filesystem::path> DataFolder::GetFiles(const std::filesystem::path& folder)
{
    return List(folder, false);
}

std::vector<std::filesystem::path> DataFolder::GetDirectories(const std::filesystem::path& folder)
{
    return List(folder, true);
}

void DataFolder::DeleteFile(const std::filesystem::path& file)
{
    std::filesystem::path target = InsideRoot(file);
    // Without this test, remove would also delete an empty folder. A link to a folder passes, and
    // only the link is removed.
    if (std::filesystem::symlink_status(target).type() == std::filesystem::file_type::directory)
    {
        throw std::runtime_error(fmt::format("'{}' is a folder, not a file", file.string()));
    }
    if (!std::filesystem::remove(target))
    {
        throw std::filesystem::filesystem_error("No such file", target,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
}

void DataFolder::DeleteDirectory(const std::filesystem::path& folder)
{
    std::filesystem::path target = InsideRoot(folder);
    // A missing folder, a plain file and a link to a folder all end here.
    if (std::filesystem::symlink_status(target).type() != std::filesystem::file_type::directory)
    {
        throw std::filesystem::filesystem_error("No such folder", target,
                                                std::make_error_code(std::errc::not_a_directory));
    }
    // remove_all deletes links inside the folder as links and does not descend through them.
    std::filesystem::remove_all(target);
}

void DataFolder::CreateFolders(const std::filesystem::path& folder)
{
    const auto steps = StepsBelowRoot(folder);
    if (!steps)
    {
        // Outside the data folder only the last name is checked; links further up the path are
        // followed.
        RefuseLink(folder, std::filesystem::symlink_status(folder));
        std::filesystem::create_directories(folder);
        return;
    }
    // The data folder itself may be a link (a home on another disk); what the game makes inside it never is.
    std::filesystem::create_directories(Root());
    // Goes from the top down and one level at a time, since create_directories would pass through
    // a link in the middle of the path. Each parent is known to be a real folder before its child
    // is made.
    for (const auto& step : *steps)
    {
        const auto status = std::filesystem::symlink_status(step);
        RefuseLink(step, status);
        if (status.type() == std::filesystem::file_type::not_found)
        {
            std::filesystem::create_directory(step);
        }
        else if (status.type() != std::filesystem::file_type::directory)
        {
            throw std::filesystem::filesystem_error("Not a folder", step,
                                                    std::make_error_code(std::errc::not_a_directory));
        }
    }
}

void DataFolder::RequireNoLinks(const std::filesystem::path& path)
{
    const auto steps = StepsBelowRoot(path);
    if (!steps)
    {
        RefuseLink(path, std::filesystem::symlink_status(path));
        return;
    }
    for (const auto& step : *steps)
    {
        const auto status = std::filesystem::symlink_status(step);
        RefuseLink(step, status);
        // Nothing can exist below a missing entry, so the rest needs no check. A missing path is
        // not an error here; the caller finds that out when it opens the file.
        if (status.type() == std::filesystem::file_type::not_found)
        {
            return;
        }
    }
}
} // namespace Engine
