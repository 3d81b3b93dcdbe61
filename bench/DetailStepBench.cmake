# The GUI thread's cost of a step to another jump and of a zoom in the whole running app.
find_package(Qt6 6.4 REQUIRED COMPONENTS QuickControls2)
add_executable(korvanta_detail_step_bench DetailStepBench.cpp)
target_link_libraries(korvanta_detail_step_bench PRIVATE
    korvanta_app korvanta_appplugin korvanta_contentplugin korvanta_detailplugin korvanta_map
    korvanta_mapplugin korvanta_overview_views korvanta_overview_viewsplugin Qt6::QuickControls2)
