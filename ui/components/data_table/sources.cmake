# The data table: ZvDataTable with ZvColumn and ZvSort, its check box and the icon-button style of
# its row actions, the staggered entrance of list rows and of table cells, and the rows model that
# lists shown row by row are given as, the shown columns' model; the lazy column of rows of different heights and what it shares
# with the table's viewport (the part of an item in view); the list view every list is.
orvantis_module_files(ui components/data_table
  QML
    components/data_table/OpsRevealCell.qml
    components/data_table/OpsRowReveal.qml
    components/data_table/ZvDataTable.qml
    components/data_table/ZvListView.qml
    components/data_table/ZvCheckbox.qml
    components/data_table/ZvCellText.qml
  SOURCES
    components/data_table/zv_checkbox_base.cpp components/data_table/zv_checkbox_base.h
    components/data_table/zv_column.cpp components/data_table/zv_column.h
    components/data_table/zv_data_table_base.cpp components/data_table/zv_data_table_base.h
    components/data_table/zv_data_table_viewport.cpp
    components/data_table/zv_data_table_rows.cpp components/data_table/zv_data_table_rows.h
    components/data_table/zv_icon_button_style.cpp components/data_table/zv_icon_button_style.h
    components/data_table/zv_lazy_column.cpp components/data_table/zv_lazy_column.h
    components/data_table/zv_reveal_cell.cpp components/data_table/zv_reveal_cell.h
    components/data_table/zv_rows_model.cpp components/data_table/zv_rows_model.h
    components/data_table/zv_shown_columns.cpp components/data_table/zv_shown_columns.h
    components/data_table/zv_shown_extent.cpp components/data_table/zv_shown_extent.h
    components/data_table/zv_sort.cpp components/data_table/zv_sort.h
    components/data_table/zv_table_cell.cpp components/data_table/zv_table_cell.h
    components/data_table/zv_table_layout.cpp components/data_table/zv_table_layout.h
    components/data_table/zv_table_row.cpp components/data_table/zv_table_row.h
)
