orvantis_module_files(app pages
  QML
    pages/BulkActionButton.qml
    pages/FilterDialogBody.qml
    pages/FilterTagsStrip.qml
    pages/ListErrorState.qml
    pages/ListHeaderCard.qml
    pages/ListPageScaffold.qml
    pages/MultiSelectPanel.qml
    pages/PaginationCard.qml
    pages/QuickSelectTile.qml
    pages/SearchFilterRow.qml
    pages/ToolbarButton.qml
    pages/ToolbarGroup.qml
    pages/ToolbarPrimaryButton.qml
    pages/WebOnlyModal.qml
  SOURCES
    pages/page_context.cpp pages/page_context.h
    pages/page_state.cpp pages/page_state.h
    pages/list_filters.cpp pages/list_filters.h
    pages/filter_dialog_state.cpp pages/filter_dialog_state.h
    pages/tag_filter.cpp pages/tag_filter.h
    pages/paged_list_state.cpp pages/paged_list_state.h
    pages/list_page_state.cpp pages/list_page_state.h
    pages/settled_call.h
    pages/loaded_for.h
    pages/after_next_frame.cpp pages/after_next_frame.h
)
