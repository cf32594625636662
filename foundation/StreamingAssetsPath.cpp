/*
 * Builds the content folder's path and URL by cutting the last folder off the engine's streaming
 * assets path and placing the rest in a platform pattern. Android uses the same jar pattern for
 * both; elsewhere the URL is the path with a file prefix.
 */
#include "foundation/StreamingAssetsPath.h"

#include "engine/platform/Application.h"
#include "foundation/TextFormatter.h"

namespace {
std::string& Builder() {
    static std::string m_Path = [] {
        std::string s;
        s.reserve(256);
        return s;
    }();
    return m_Path;
}

// The application's data folder: the parent of the built-in content folder.
std::string DataPath() {
    std::string content = engine::Application::streamingAssetsPath();
    while (!content.empty() && content.back() == '/') content.pop_back();
    // Trailing slashes are gone by now, so "/app/Data/StreamingAssets/" gives "/app/Data"; a text
    // without a slash stays whole.
    auto slash = content.find_last_of('/');
    return slash == std::string::npos ? content : content.substr(0, slash);
}

std::string Build(std::string_view format) {
    std::string& m_Path = Builder();
    // Clearing keeps the capacity, and the copy returned below is not touched by later calls.
    m_Path.clear();
    m_Path += TextFormatter::Format(format, std::string_view(DataPath()));
    return m_Path;
}
}  // namespace

std::string StreamingAssetsPath::AppContentPath() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            return Build("jar:file://{0}!/assets/");
        default:
            return Build("{0}/StreamingAssets/");
    }
}

std::string StreamingAssetsPath::AppContentPathURL() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            return Build("jar:file://{0}!/assets/");
        default:
            return Build("file://{0}/StreamingAssets/");
    }
}
