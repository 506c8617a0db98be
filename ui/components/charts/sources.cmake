# Painted charts: the sales evolution plot, its axis arithmetic and the shapes the painted charts share, the reports' turnover bars and payment donut.
orvantis_module_files(ui components/charts
  SOURCES
    components/charts/chart_axis.cpp components/charts/chart_axis.h
    components/charts/chart_evolution_item.cpp components/charts/chart_evolution_item.h
    components/charts/chart_paint.cpp components/charts/chart_paint.h
    components/charts/chart_turnover_item.cpp components/charts/chart_turnover_item.h
)
