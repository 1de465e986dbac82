// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/coveringpanel.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Hides the siblings that lie wholly under a panel and shows them again when the panel hides. Each
// object serves one showing, so hideWhatLiesUnder must be called after the panel is shown, and
// again at its next showing.
class CoveringPanel final : public QObject
{
public:
    explicit CoveringPanel(QWidget *panel)
        : QObject(panel)
    {
        const QList<QWidget *> siblings = panel->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Those before the panel in the stacking order lie under it.
        for (QWidget *sibling : siblings.first(siblings.indexOf(panel))) {
            // A sibling that is already hidden is not recorded, or it would appear when the panel
            // goes.
            if (!sibling->isHidden() && panel->geometry().contains(sibling->geometry())) {
                sibling->hide();
                covered << sibling;
            }
        }
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::HideToParent) {
            for (QWidget *control : std::as_const(covered)) {
                if (control)
                    control->show();
            }
            // Deferred, because this object's own filter is still running.
            deleteLater();
        }
        return false;
    }

private:
    // The pointers turn null if a control is destroyed while the panel covers it.
    QList<QPointer<QWidget>> covered;
};

} // namespace

void hideWhatLiesUnder(QWidget *panel)
{
    if (!panel->isHidden())
        new CoveringPanel(panel);
}
