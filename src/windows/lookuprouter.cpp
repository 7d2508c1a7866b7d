#include "lookuprouter.h"

#include "characterwindow.h"
#include "idiomwindow.h"
#include "objectnames.h"
#include "windowregistry.h"
#include "wordwindow.h"

#include <QPointer>
#include <QTimer>

void openInFittingWindow(WindowRegistry &registry, const QString &text)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty()) {
        registry.showModeless(WindowNames::launcher);
        return;
    }
    if (wanted.toUcs4().size() == 1) {
        registry.showModeless(WindowNames::characters);
        if (auto *characters = registry.windowAs<CharacterWindow>(WindowNames::characters))
            characters->openEntry(wanted);
        return;
    }
    auto *idioms = qobject_cast<IdiomWindow *>(registry.load(WindowNames::idioms));
    const QString name =
        idioms && idioms->isIdiom(wanted) ? WindowNames::idioms : WindowNames::words;
    auto *window = qobject_cast<EntryListWindow *>(registry.load(name));
    if (!window)
        return;
    window->lookUpAsTyped(wanted);
    QPointer<EntryListWindow> shown = window;
    QTimer::singleShot(0, &registry, [&registry, name, shown] {
        if (shown)
            registry.showModal(name);
    });
}
