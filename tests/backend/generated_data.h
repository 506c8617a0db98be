#pragma once

class DemoData;

/** The run command's data set: the demo data and the long generated lists beside it (5,000 bank lines and the rest). */
void addRunCommandData(DemoData& data);
