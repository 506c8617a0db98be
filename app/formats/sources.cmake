orvantis_module_files(app formats
  SOURCES
    formats/vat_format.cpp formats/vat_format.h
    formats/zv_formats.cpp formats/zv_formats.h
)
