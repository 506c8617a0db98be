#pragma once

class DemoData;

/**
 * The run command's larger community: 100 more feature requests (of every status and category, some voted) and 45
 * more feed posts, so that the requests list pages past twenty pages and the feed past ten. Ids from 1001. Once only.
 */
void addGeneratedCommunity(DemoData& data);
