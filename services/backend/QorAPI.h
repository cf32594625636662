#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/backend/QorJson.h"

// Base of every operation record: the route below "/v2" (user id and any query already in it)
// and the HTTP method ("POST" or "GET"), both set by the concrete operation's constructor.
struct QorAPIOperation {
    std::string route;
    std::string method;
};

// Base of every input record: the four common values every body carries, computed when the
// body is written.
struct QorAPIInput {
    std::string platform() const { return "android"; }
    std::string bundle_id() const;
    std::string client_version() const;
    // Milliseconds since 1970-01-01 00:00:00 UTC, now.
    std::int64_t timestamp() const;

    // "platform", "bundle_id", "client_version", "timestamp", in that order.
    void WriteCommon(QorJsonValue& j) const;
    // Input records with no fields of their own.
    void Write(QorJsonValue& j) const { WriteCommon(j); }
    void Read(const QorJsonValue&) {}
};

// Base of the answer records.
struct QorAPIOutput {
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue&) {}
};

// The triple behind one backend request: operation, input and output records, each made by its
// default constructor.
template <class Operation, class Input, class Output>
struct QorAPI {
    Operation operation{};
    Input input{};
    Output output{};
};
