#pragma once

#include <QString>

#include <exception>

// Failures that reach screens. Every one has a text form (what()) that screens
// pass through i18n::errorText, never show as it is.

// Base of the app's own failures: what() is the UTF-8 of text().
class QuorviaException : public std::exception
{
public:
    explicit QuorviaException(QString text);
    const char *what() const noexcept override;
    const QString &text() const noexcept { return text_; }

private:
    QString text_;
    QByteArray utf8_;
};

// A REST call answered with a status of 400 or more. message is the server's
// "error_key", else its "error". Text form: "Exception: " + message.
class APIRequestException : public QuorviaException
{
public:
    APIRequestException(int statusCode, QString message);
    int statusCode;
    QString message;
};

// A reply or stored document that does not have the expected shape
// (not JSON, wrong types). Text form: "FormatException: " + detail.
class FormatException : public QuorviaException
{
public:
    explicit FormatException(const QString &detail);
    QString detail;
};

// The exchange with the service did not complete: no connection, a dropped
// connection, the deadline passed, or the request's owner went away.
class TransportException : public QuorviaException
{
public:
    enum class Kind { Connection, Timeout, Cancelled };
    TransportException(Kind kind, const QString &detail);
    Kind kind;
    bool isTimeout() const { return kind == Kind::Timeout; }
    bool isCancelled() const { return kind == Kind::Cancelled; }
};
