#include "selectionwatcher.h"

#include <QGuiApplication>

SelectionWatcher::SelectionWatcher(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &SelectionWatcher::settled);
}

bool SelectionWatcher::watchesSelection()
{
    return QGuiApplication::clipboard()->supportsSelection();
}

void SelectionWatcher::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (on) {
        connect(clipboard, &QClipboard::changed, this, &SelectionWatcher::changed);
    } else {
        disconnect(clipboard, &QClipboard::changed, this, &SelectionWatcher::changed);
        m_settle.stop();
    }
}

void SelectionWatcher::changed(QClipboard::Mode mode)
{
    if (mode != QClipboard::Selection && mode != QClipboard::Clipboard)
        return;
    m_mode = mode;
    m_settle.start();
}

void SelectionWatcher::settled()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // What the reader selects in the dictionary's own windows is no question.
    const bool ours = m_mode == QClipboard::Selection ? clipboard->ownsSelection()
                                                      : clipboard->ownsClipboard();
    if (!m_enabled || ours)
        return;
    const QString text = clipboard->text(m_mode);
    if (worthLookingUp(text))
        Q_EMIT textSelected(text);
}

bool SelectionWatcher::worthLookingUp(const QString &text)
{
    if (text.isEmpty() || text.size() > kLongestText)
        return false;
    for (const uint c : text.toUcs4()) {
        if (QChar::script(c) == QChar::Script_Han)
            return true;
    }
    return false;
}
