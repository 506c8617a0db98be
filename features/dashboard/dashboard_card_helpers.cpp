#include "features/dashboard/dashboard_card_helpers.h"

#include "moc_dashboard_card_helpers.cpp"
