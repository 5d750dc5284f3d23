#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

/// A text written in the source as UTF-8 ("Pelaaja 1 — Heitä").
inline QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Readable failure messages for Qt's text types (GoogleTest finds these by argument lookup).
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}
