/*
 * Builds the About box from its designer form, showing the application icon at 32 by 32 pixels and
 * one line with the product version and build date.
 */
#include "ui/about_dialog.h"

#include "ui/toolbar_icons.h"
#include "ui_about_dialog.h"

#include "platform/product_version.h"

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::AboutDialog>())
{
    m_ui->setupUi(this);
    m_ui->icon->setPixmap(ui::applicationIcon().pixmap(32, 32));
    m_ui->version->setText(QStringLiteral("zelEditor %1 %2")
                               .arg(QLatin1String(platform::productVersion()), QLatin1String(platform::buildDate())));
}

AboutDialog::~AboutDialog() = default;
