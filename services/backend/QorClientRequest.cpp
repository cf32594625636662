/*
 * Holds the parts of a request that do not depend on its record types: headers, server choice,
 * client-name check, hashing and the error for an unreadable answer. Server and client name come
 * from QorAPIBaseHelper, which must be configured before a request is sent.
 */
#include "services/backend/QorClientRequest.h"

#include "services/backend/QorAPIBaseHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "foundation/Digest.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("QorClientRequest");
}

}  // namespace

void QorClientRequestBase::ConfigSharedHeaders() {
    // The constructor of QorClientRequest runs this, so the table is set again for each request
    // object.
    NetworkManager::Instance().ConfigHTTPHeader(NetworkManager::HeaderTable{
        {"Content-Type", "application/json"},
        {"Platform", "android"},
        {"BundleID", engine::Application::identifier()},
        {"Client-Version", engine::Application::version()},
    });
}

std::string QorClientRequestBase::apiDomain() {
    // The hook is tested first because calling an empty std::function throws; unset means
    // production.
    bool debug = QorAPIBaseHelper::InDebugMode && QorAPIBaseHelper::InDebugMode();
    const auto& domain =
        debug ? QorAPIBaseHelper::qor_domain_development : QorAPIBaseHelper::qor_domain_production;
    return domain.value_or("");
}

void QorClientRequestBase::CheckClientName() {
    if (!QorAPIBaseHelper::qor_client_name)
        throw std::runtime_error("QorNewwork: Client Name must be configured");
}

std::string QorClientRequestBase::Md5Sum(std::string_view text) {
    std::string hex = Digest::Md5Hex(text);
    // Restores leading zeros: 30 digits get two in front, 32 stay as they are.
    if (hex.size() < 32) hex.insert(0, 32 - hex.size(), '0');
    return hex;
}

NetworkError QorClientRequestBase::AnswerError(const std::string& requestName,
                                               const std::string& cause) {
    NetworkError error;
    error.state = ErrorState::Error;
    // Reads the transport's current status, so call this from within an answer callback, as Answer
    // does.
    error.code = NetworkManager::deliveringStatus();
    error.message = "Unreadable answer: " + cause;
    log().error("{}: the answer does not fit its record: {}", requestName, cause);
    return error;
}

void QorClientRequestBase::LogPostBody(const std::string& body) {
    log().debug("post request body {}", body);
}
