#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "services/backend/NetworkError.h"
#include "services/backend/NetworkManager.h"
#include "services/backend/QorAPI.h"

template <class Output>
using RequestSuccess = std::function<void(const Output& output)>;
using RequestFail = std::function<void(const NetworkError& error)>;

// What every request shares, whatever its records.
class QorClientRequestBase {
public:
    // Replaces the transport's shared headers with "Content-Type", "Platform", "BundleID" and
    // "Client-Version".
    static void ConfigSharedHeaders();
    // The development server in debug mode, else the production server ("" when unset).
    static std::string apiDomain();
    // Throws when the client name was never configured.
    static void CheckClientName();
    // MD5 of the text, lower-case hexadecimal, 32 digits.
    static std::string Md5Sum(std::string_view text);
    // Logs a request whose answer does not fit its record and turns it into a failure.
    static NetworkError AnswerError(const std::string& requestName, const std::string& cause);
    static void LogPostBody(const std::string& body);
};

// One backend call: an operation record naming route and method, an input record that becomes
// the JSON body and an output record the answer is read into. POST bodies are signed with the
// "accesskey" query. An answer that is not a JSON object fitting the output record reaches the
// failure callback (Error, the HTTP status), never the success callback.
template <class Operation, class Input, class Output>
class QorClientRequest : public QorClientRequestBase {
public:
    std::unique_ptr<QorAPI<Operation, Input, Output>> API;

    QorClientRequest() : API(std::make_unique<QorAPI<Operation, Input, Output>>()) {
        ConfigSharedHeaders();
    }

    std::string path() const { return apiDomain() + "/v2" + API->operation.route; }

    std::string Request(RequestSuccess<Output> onSuccess, RequestFail onFail) {
        if (!API) throw std::runtime_error("QorNewwork: QorAPI is a must before sending request");
        CheckClientName();
        std::string requestName(Operation::RequestName);
        auto success = [requestName, onSuccess = std::move(onSuccess)](const Output& output) {
            QorNetworkEventHelperLog(requestName, "success");
            if (onSuccess) onSuccess(output);
        };
        auto failure = [requestName, onFail = std::move(onFail)](const NetworkError& error) {
            QorNetworkEventHelperLog(requestName, error.ToString());
            if (onFail) onFail(error);
        };
        if (API->operation.method == "POST") return PostRequst(success, failure, requestName);
        return GetRequst(success, failure, requestName);
    }

private:
    static void QorNetworkEventHelperLog(const std::string& name, const std::string& result);

    template <class S, class F>
    static NetworkManager::OnSuccess Answer(S success, F failure, std::string requestName) {
        return [success, failure, requestName](const std::string& text) {
            Output output{};
            try {
                output = QorJson::Parse<Output>(text);
            } catch (const std::exception& e) {
                failure(AnswerError(requestName, e.what()));
                return;
            }
            success(output);
        };
    }

    template <class S, class F>
    std::string PostRequst(S success, F failure, const std::string& requestName) {
        QorJsonValue j = QorJson::ToJson(API->input);
        std::string body = j.dump();
        LogPostBody(body);
        std::string uri = SignedUri(path(), body);
        return NetworkManager::Instance().Post(uri, body, Answer(success, failure, requestName),
                                               failure);
    }

    template <class S, class F>
    std::string GetRequst(S success, F failure, const std::string& requestName) {
        return NetworkManager::Instance().Get(path(), Answer(success, failure, requestName),
                                              failure);
    }

    static std::string SignedUri(const std::string& uri, const std::string& body);
};

#include "services/backend/NetworkExtensions.h"
#include "services/backend/QorNetworkEventHelper.h"

template <class Operation, class Input, class Output>
void QorClientRequest<Operation, Input, Output>::QorNetworkEventHelperLog(
    const std::string& name, const std::string& result) {
    QorNetworkEventHelper::logNetworkRequest(name, result);
}

template <class Operation, class Input, class Output>
std::string QorClientRequest<Operation, Input, Output>::SignedUri(const std::string& uri,
                                                                  const std::string& body) {
    return NetworkExtensions::Encrpt(uri, body);
}
