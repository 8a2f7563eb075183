#include "ui/help_window.h"

#include "ui_help_window.h"

#include <QFile>

namespace {

constexpr auto kFirstHeading = "\n## Running the editor\n";
constexpr auto kEndHeading = "\n## Screenshots\n";

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::HelpWindow>())
{
    m_ui->setupUi(this);
    QFile readme(QStringLiteral(":/help/README.md"));
    const QString text = readme.open(QIODevice::ReadOnly) ? usageText(QString::fromUtf8(readme.readAll())) : QString();
    m_ui->text->setMarkdown(text);
}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::usageText(const QString& readme)
{
    const qsizetype begin = readme.indexOf(QLatin1String(kFirstHeading));
    if (begin < 0)
        return {};
    const qsizetype end = readme.indexOf(QLatin1String(kEndHeading), begin);
    return readme.mid(begin + 1, end < 0 ? -1 : end - begin);
}

QTextBrowser* HelpWindow::browser() const
{
    return m_ui->text;
}
