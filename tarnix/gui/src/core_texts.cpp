/*
 * Translates the core's fixed English texts by content: a text is searched in kMarked, and only a
 * match goes through the CoreText translation context. Anything else, such as a system error,
 * passes through unchanged. resultText builds the result line from ResultMessage and adds the
 * job's detail in parentheses.
 */
#include "tarnix/gui/core_texts.h"

#include "tarnix/job_codes.h"
#include "tarnix/update_job.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tarnix::gui {
namespace {

class CoreText {
    // Gives the class a static tr() with the context name CoreText, which is the same context as
    // the marks below, without a QObject.
    Q_DECLARE_TR_FUNCTIONS(CoreText)
};

// Every text the core shows, marked so that the catalogs carry it.
constexpr const char* kMarked[] = {
    QT_TRANSLATE_NOOP("CoreText", "Image File I/O Error"),
    QT_TRANSLATE_NOOP("CoreText", "Serial Port I/O Error"),
    QT_TRANSLATE_NOOP("CoreText", "Image File Is Invalid, select the right file again!"),
    QT_TRANSLATE_NOOP("CoreText", "Address Error"),
    QT_TRANSLATE_NOOP("CoreText", "Image File Transfer Fail"),
    QT_TRANSLATE_NOOP("CoreText", "Image Data Update Fail"),
    QT_TRANSLATE_NOOP("CoreText", "128 modem"),
    QT_TRANSLATE_NOOP("CoreText", " could not wait update end !!"),
    QT_TRANSLATE_NOOP("CoreText", " Write the flash successfully!!"),
};

} // namespace

QString coreText(const std::string& text)
{
    const auto marked = std::find_if(std::begin(kMarked), std::end(kMarked),
                                     [&text](const char* entry) { return std::string_view(entry) == text; });
    if (marked == std::end(kMarked))
        return QString::fromStdString(text);
    return CoreText::tr(*marked);
}

QString resultText(int32_t resultCode, const std::string& detail)
{
    const QString message = coreText(ResultMessage(resultCode));
    // With no message or no detail, no parentheses are added.
    if (message.isEmpty() || detail.empty())
        return message;
    //: %1 is a result such as "Serial Port I/O Error", %2 what the system said of it.
    return CoreText::tr("%1 (%2)").arg(message, QString::fromStdString(detail));
}

} // namespace tarnix::gui
