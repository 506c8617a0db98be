#pragma once

#include <QString>

/**
 * The web front end's base address (no trailing "/"): the build's setting, which also serves the backend's media
 * (bank pictures, logos, stored files). A test that must not reach whatever listens there points it elsewhere.
 */
namespace WebBase {

[[nodiscard]] QString url();
/** Replaces the build's address for this process; an empty text goes back to it. For tests only. */
void overrideForTests(const QString& url);

}
