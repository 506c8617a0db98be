# The financing pages' bases, shared by the credits, payment plans, tax estimations and the other schedule areas: the
# list state (a list read whole with the full records of its first rows, searched, sorted and paged in memory, with
# its sort keys), the detail state (a schedule's record and its instalment payments), the three-step wizard state,
# the payment types as a form's options, the tours' step, and the list's views: on a phone a card of row cards, on
# tablet and desktop a card table, with the pagination bound to the list state.
# The schedule computations and components without a state are the kit's (ui/components/schedule/).
orvantis_module_files(app pages/schedule
  QML
    pages/schedule/ScheduleMobileList.qml
    pages/schedule/SchedulePagination.qml
    pages/schedule/ScheduleTable.qml
  SOURCES
    pages/schedule/schedule_detail_state.cpp pages/schedule/schedule_detail_state.h
    pages/schedule/schedule_list_state.cpp pages/schedule/schedule_list_state.h
    pages/schedule/schedule_payment_types.cpp pages/schedule/schedule_payment_types.h
    pages/schedule/schedule_tour_step.cpp pages/schedule/schedule_tour_step.h
    pages/schedule/schedule_wizard_state.cpp pages/schedule/schedule_wizard_state.h
)
