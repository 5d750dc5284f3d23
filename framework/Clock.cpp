/*
 * Answers the current moment, or a moment fixed through testing::SetNow while that moment is
 * valid, and formats dates and times in the system locale's short forms.
 */
#include "framework/Clock.h"

#include <QLocale>

namespace {
QDateTime& fixedNow()
{
    // Starts out invalid, so Now reads the real clock until a moment is set.
    static QDateTime moment;
    return moment;
}
} // namespace

namespace fw {

QDateTime Now()
{
    return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime();
}

QString ShortDate(const QDateTime& moment)
{
    return QLocale::system().toString(moment.date(), QLocale::ShortFormat);
}

QString ShortTime(const QDateTime& moment)
{
    return QLocale::system().toString(moment.time(), QLocale::ShortFormat);
}

} // namespace fw

namespace fw::testing {
void SetNow(const QDateTime& moment)
{
    fixedNow() = moment;
}
} // namespace fw::testing
