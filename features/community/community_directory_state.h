#pragma once

#include "app/pages/page_state.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

/** The directory's pages, which the web front end alone shows: the way back and the same path on the web. */
class CommunityDirectoryState : public PageState {
    Q_OBJECT
    QML_ELEMENT

public:
    using PageState::PageState;

    /** Opens the web front end's page of that application path. */
    Q_INVOKABLE void openOnWeb(const QString& path) const;
};
