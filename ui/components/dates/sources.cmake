# The date range picker and its button, the range calendar, the date and 24-hour time pickers, the date texts and the date field.
orvantis_module_files(ui components/dates
  QML
    components/dates/ZvDateRangeButton.qml
    components/dates/ZvDateRangePicker.qml
    components/dates/ZvRangeCalendar.qml
    components/dates/ZvDatePicker.qml
    components/dates/ZvTimePicker.qml
    components/dates/OpsDateField.qml
  SOURCES
    components/dates/zv_dates.cpp components/dates/zv_dates.h
    components/dates/zv_date_range_picker_state.cpp components/dates/zv_date_range_picker_state.h
    components/dates/zv_range_calendar.cpp components/dates/zv_range_calendar.h
    components/dates/zv_date_picker_state.cpp components/dates/zv_date_picker_state.h
)
