// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/autosize.h"

#include <QChildEvent>
#include <QLayout>
#include <QWidget>

// Filters the events of an area and of its child widgets to keep the area's fixed size in step
// with them. The constructor watches the children already there, ChildAdded brings in later ones,
// and a child's show, hide, move or resize leads to fit.
AutoSize::AutoSize(QWidget *area)
    : QObject(area)
    , area(area)
{
    area->installEventFilter(this);
    for (QObject *child : area->children())
        watch(child);
    fit();
}

void AutoSize::fit()
{
    QSize extent(0, 0);
    // Children at x 10, width 50 and at x 40, width 30 give a width of 70. Child windows are
    // skipped, as their position is not relative to the area; isHidden, unlike isVisible, also
    // counts children whose window is not shown yet.
    for (QWidget *child : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden())
            extent = extent.expandedTo(QSize(child->x() + child->width(), child->y() + child->height()));
    }
    area->setFixedSize(extent);
    // Apply the window's new size at once, so that whoever asks next sees it.
    if (QLayout *windowLayout = area->window()->layout())
        windowLayout->activate();
}

bool AutoSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == area) {
        if (event->type() == QEvent::ChildAdded)
            watch(static_cast<QChildEvent *>(event)->child());
        return false;
    }
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
        fit();
        break;
    default:
        break;
    }
    return false;
}

void AutoSize::watch(QObject *child)
{
    if (child->isWidgetType())
        child->installEventFilter(this);
}
