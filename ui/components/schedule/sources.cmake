# The schedule pages' pieces, shared by the financing areas: the computations (the instalment preview, month
# shifting, amount reading, the label tables), the ZvSchedule singleton (its QML face, the web-only texts and the
# gradients of the schedule pages), status pills, icon actions, progress bars, the KPI and summary grids, the
# wizards' step indicator, the schedule table, the preview table, the list tables' columns (reference, name, amount,
# instalment, next due date, progress, pills), a record's card on a phone, and the mark-paid form with the modal that
# asks it.
# The states these pages build on are the application's (app/pages/schedule/).
orvantis_module_files(ui components/schedule
  QML
    components/schedule/ZvScheduleAction.qml
    components/schedule/ZvScheduleAmountColumn.qml
    components/schedule/ZvScheduleCalcRow.qml
    components/schedule/ZvScheduleInstalmentColumn.qml
    components/schedule/ZvScheduleKpiGrid.qml
    components/schedule/ZvScheduleMarkPaidForm.qml
    components/schedule/ZvScheduleMobileCard.qml
    components/schedule/ZvScheduleNameColumn.qml
    components/schedule/ZvScheduleNextDueColumn.qml
    components/schedule/ZvSchedulePill.qml
    components/schedule/ZvSchedulePillColumn.qml
    components/schedule/ZvSchedulePreviewTable.qml
    components/schedule/ZvScheduleProgress.qml
    components/schedule/ZvScheduleProgressColumn.qml
    components/schedule/ZvScheduleReferenceColumn.qml
    components/schedule/ZvScheduleStepIndicator.qml
    components/schedule/ZvScheduleSummaryCell.qml
    components/schedule/ZvScheduleSummaryGrid.qml
    components/schedule/ZvScheduleTable.qml
  SOURCES
    components/schedule/zv_schedule.cpp components/schedule/zv_schedule.h
    components/schedule/zv_schedule_kit.cpp components/schedule/zv_schedule_kit.h
    components/schedule/zv_schedule_mark_paid.cpp components/schedule/zv_schedule_mark_paid.h
)
