# The rich text editor: the run and paragraph styles with the HTML dialect's reader and writer,
# the editing controller, the field binding that paints the runs, and the editor with its toolbar.
orvantis_module_files(ui components/rich_text_editor
  QML
    components/rich_text_editor/ZvRichTextEditor.qml
    components/rich_text_editor/ZvRichTextToolbar.qml
  SOURCES
    components/rich_text_editor/zv_rich_text.cpp components/rich_text_editor/zv_rich_text.h
    components/rich_text_editor/zv_rich_text_controller.cpp components/rich_text_editor/zv_rich_text_controller.h
    components/rich_text_editor/zv_rich_text_field.cpp components/rich_text_editor/zv_rich_text_field.h
)
