#pragma once

#include "app/pages/page_state.h"

/** A page state whose act is open to a test: the page of actions that run on a page's behalf (a menu's, a list's). */
struct ActingPage : PageState {
    using PageState::act;
};
