// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qttranslations.h"

#include "core/sentences.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

struct OwnTranslation
{
    const char *context;
    const char *sourceText;
    Sentence translation;
};

// Texts of Qt's dialogs that Qt's Slovak translation leaves in English.
const OwnTranslation OwnTranslations[] = {
    {"QColorDialog", "&Pick Screen Color", sentence::PickScreenColor},
    {"QColorDialog", "Cursor at %1, %2\nPress ESC to cancel", sentence::PickScreenColorCursor},
};

QString ownTranslation(const char *context, const char *sourceText)
{
    for (const OwnTranslation &own : OwnTranslations) {
        if (qstrcmp(context, own.context) == 0 && qstrcmp(sourceText, own.sourceText) == 0)
            return own.translation;
    }
    return {};
}

// Qt asks for the standard buttons' texts (OK, Cancel, ...) under QPlatformTheme, while the Slovak
// translation still files them under QDialogButtonBox, where older Qt asked for them.
class SlovakQtTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (!text.isEmpty())
            return text;
        if (qstrcmp(context, "QPlatformTheme") == 0)
            return QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        return ownTranslation(context, sourceText);
    }
};

} // namespace

bool installQtTranslations()
{
    auto *translator = new SlovakQtTranslator(QCoreApplication::instance());
    const bool found = translator->load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qtbase"),
                                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (found)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    return found;
}
