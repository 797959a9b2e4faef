/*
 * Appends each event to a file in the analytics folder as one line of JSON. Folder, file and write
 * problems all end in the same flag, so a caller never sees a file error and gets no result back.
 */
#include "Hollin/Analytics/SdkProviders/AnalyticsFileSink.h"

#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/Log/Log.h"
#include "engine/Storage/DataFolder.h"

namespace Hollin::Analytics
{
void AnalyticsFileSink::Append(const nlohmann::ordered_json& line)
{
    _lines.push_back(line);
    const auto folder = Engine::DataFolder::Root() / "analytics";
    bool written = false;
    try
    {
        // No link is followed, in the folder or the file, so a planted one cannot aim the lines elsewhere.
        Engine::DataFolder::CreateFolders(folder);
        const auto path = folder / _fileName;
        // Opened for each line: O_CREAT makes a file that does not exist yet, and O_APPEND keeps
        // the earlier lines.
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0)
        {
            const std::string text = line.dump() + '\n';
            // A partial write counts as a failure, as does the -1 of an error.
            written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            ::close(fd);
        }
    }
    catch (const std::exception&)
    {
        written = false;
    }
    // Three failed lines in a row give one warning, not three.
    if (!written && !_failureReported)
    {
        _failureReported = true;
        Engine::Log::Warning("Analytics file " + (folder / _fileName).string() + " cannot be written");
    }
}
} // namespace Hollin::Analytics
