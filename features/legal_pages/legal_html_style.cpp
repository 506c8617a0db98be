#include "legal_html_style.h"
