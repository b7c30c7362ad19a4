/*
 * Defines the icon's id as a macro, which resource scripts can use too.
 */
#pragma once

#define IDI_HOST 1
