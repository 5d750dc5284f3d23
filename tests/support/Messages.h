#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

/// While it lives, the messages the program writes (warnings, Qt's own among them) are kept
/// instead of printed.
class CapturedMessages {
public:
    CapturedMessages()
    {
        kept().clear();
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            kept() << text;
        });
    }
    ~CapturedMessages() { qInstallMessageHandler(previous_); }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    QStringList Texts() const { return kept(); }

private:
    static QStringList& kept()
    {
        static QStringList texts;
        return texts;
    }

    QtMessageHandler previous_ = nullptr;
};
