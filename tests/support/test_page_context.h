#pragma once

#include "answered_file_dialogs.h"
#include "app/pages/page_context.h"
#include "core/zv_i18n.h"
#include "last_toast.h"
#include "stand_in_session.h"
#include "test_env.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QString>
#include <QStringList>

/**
 * The services of a test page's context: the given session, repositories, preferences, opener and file dialogs (none:
 * the desktop's), the process's overlays, toasts and language service, and navigation recorded in `locations`
 * (nothing else moves).
 */
inline PageContext::Services testPageServices(AppSession& session, Repositories& repositories, Prefs& prefs, UrlOpener& opener, QStringList& locations,
    SaveFileDialog* saveDialog = nullptr, OpenFileDialog* openDialog = nullptr)
{
    return PageContext::Services { .session = session,
        .repositories = repositories,
        .prefs = prefs,
        .urlOpener = opener,
        .overlays = *ZvOverlays::instance(),
        .toasts = *ZvToasts::instance(),
        .i18n = *ZvI18n::instance(),
        .navigate = [&locations](const QString& location) { locations.append(location); },
        .saveDialog = saveDialog,
        .openDialog = openDialog };
}

/**
 * A signed-in page over the stand-in: the session of StandInSession, a recording URL opener, and the page context a
 * state binds, whose navigation is recorded in `locations` (nothing else moves), and whose file dialogs are the
 * test's `saveDialog` and `openDialog` (they cancel until the test gives them an answer). The kit's overlays and
 * toasts are the process's, so a test's dialog harness answers them and its toasts are read from ZvToasts.
 */
struct TestPageContext : StandInSession {
    RecordingUrlOpener opener;
    QStringList locations;
    AnsweredSaveDialog saveDialog;
    AnsweredOpenDialog openDialog;
    PageContext context { testPageServices(session, repositories, prefs, opener, locations, &saveDialog, &openDialog) };

    TestPageContext(StandInBackend& backend, const QString& prefsPath, const StandInSessionOptions& options)
        : StandInSession(backend, prefsPath, options)
    {
    }
    TestPageContext(StandInBackend& backend, const QString& prefsPath, std::chrono::milliseconds timeLimit = TestLimits::generous, qint64 userId = 1)
        : StandInSession(backend, prefsPath, timeLimit, userId)
    {
    }
    /** The last location a page went to; empty when none. */
    [[nodiscard]] QString lastLocation() const { return locations.isEmpty() ? QString() : locations.last(); }
};
