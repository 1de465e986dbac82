// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/passwordchar.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>

namespace {

// The application's style in all but the character that hides what is typed. A style rather than
// a style sheet: sheets make every field parse and polish its own rules, a cost at each start.
class StarredStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void showAsStars(QLineEdit *edit)
{
    static QStyle *const starred = [] {
        auto *style = new StarredStyle;
        style->setParent(qApp);
        return style;
    }();
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyle(starred);
}
