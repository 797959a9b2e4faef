#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Hollin/DataSaving/LoadingResult.h"
#include "engine/Async/Task.h"
#include "engine/DI/TypeNames.h"
#include "engine/Log/Log.h"
#include "engine/Storage/SaveJson.h"

namespace Hollin::DataSaving
{
// Reads one saved value. The typed front end parses the text the medium hands over, so a medium only moves text.
class IDataLoader
{
public:
    using Json = nlohmann::ordered_json;

    virtual ~IDataLoader() = default;

    // Never fails: a missing, unreadable or malformed file gives a result that is not loaded.
    template <class T> Engine::Task<LoadingResult<std::shared_ptr<T>>> Load()
    {
        std::optional<LoadingResult<std::string>> text;
        std::string failure;
        try
        {
            auto loading = LoadJson();
            LoadingResult<std::string> loaded = co_await loading;
            text.emplace(std::move(loaded));
        }
        catch (...)
        {
            failure = Engine::DescribeException(std::current_exception());
        }
        if (text && !text->IsLoaded)
        {
            co_return LoadingResult<std::shared_ptr<T>>(false, nullptr);
        }
        if (text)
        {
            try
            {
                std::optional<Json> value = ParseText(text->Data);
                // A null or absent "Data" starts from the default, as a missing file does.
                if (!value || value->is_null())
                {
                    co_return LoadingResult<std::shared_ptr<T>>(false, nullptr);
                }
                co_return LoadingResult<std::shared_ptr<T>>(true, std::make_shared<T>(value->template get<T>()));
            }
            catch (...)
            {
                failure = Engine::DescribeException(std::current_exception());
            }
        }
        OnMalformed(Engine::DI::TypeName<T>(), failure);
        co_return LoadingResult<std::shared_ptr<T>>(false, nullptr);
    }

protected:
    // Whether the value sits in a {"Data": ...} envelope.
    [[nodiscard]] virtual bool WrapData() const = 0;
    virtual Engine::Task<LoadingResult<std::string>> LoadJson() = 0;
    // Logs the load error and keeps the damaged text from being lost to the next save.
    virtual void OnMalformed(const std::string& typeName, const std::string& message) = 0;

private:
    [[nodiscard]] std::optional<Json> ParseText(const std::string& text) const
    {
        if (WrapData())
        {
            return Engine::SaveJson::ParseWrapped(text);
        }
        return Engine::SaveJson::Parse(text);
    }
};
} // namespace Hollin::DataSaving
