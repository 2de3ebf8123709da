// Resource and control numbers shared by the .rc files and the code. Nothing
// but #defines: the portable option table includes it too.
#pragma once

// Dialog templates, strings, icon.
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_CAMTUNE_DIALOG 102
#define IDR_MAINFRAME 128
#define IDD_PAGE_GENERAL 129
#define IDD_TIPDLG 134

// What screen readers call the main window's two boxes, which have no label:
// a block of their own in the string table (numbers 112 to 127).
#define IDS_STATUS_BOX_NAME 112
#define IDS_CLOCK_BOX_NAME 113

// System-menu command for the about box: a multiple of 16 below 0xF000.
#define ID_SYSMENU_ABOUT 0x0010

// Main window (102).
#define IDC_TAB_SETTINGS 1001
#define IDC_STATUS_BOX 1037
#define IDC_CLOCK_BOX 1081

// General page (129): frames and options in template order. Some options carry
// different labels in the two variants; the names say what the number is for.
#define IDC_FRAME_VIDEO 1060
#define IDC_VIDEO_HIGHEST 1036
#define IDC_VIDEO_2_7K 1037
#define IDC_VIDEO_1080P60 1034
#define IDC_VIDEO_1080P30 1035
#define IDC_VIDEO_720P 1058
#define IDC_FRAME_LOOP 1014
#define IDC_LOOP_OFF 1015
#define IDC_LOOP_1MIN 1017
#define IDC_LOOP_2MIN 1019
#define IDC_LOOP_3MIN 1016
#define IDC_LOOP_5MIN 1018
#define IDC_LOOP_10MIN 1021
#define IDC_FRAME_PHOTO 1031
#define IDC_PHOTO_12M 1057
#define IDC_PHOTO_8M 1056
#define IDC_PHOTO_5M 1055
#define IDC_PHOTO_3M 1046
#define IDC_PHOTO_2M 1048
#define IDC_PHOTO_1M 1047
#define IDC_FRAME_AUDIO 1022
#define IDC_AUDIO_ON 1024
#define IDC_AUDIO_OFF 1023
#define IDC_FRAME_AUTO_OFF 1020
#define IDC_AUTO_OFF_NO 1025
#define IDC_AUTO_OFF_1MIN 1026
#define IDC_AUTO_OFF_THIRD 1027
#define IDC_AUTO_OFF_FOURTH 1032
#define IDC_FRAME_LED 1038
#define IDC_LED_ON 1039
#define IDC_LED_OFF 1040
#define IDC_FRAME_FLICKER 1033
#define IDC_FLICKER_50HZ 1029
#define IDC_FLICKER_60HZ 1030
#define IDC_FRAME_TIME_UPDATE 1007
#define IDC_TIME_UPDATE_YES 1003
#define IDC_TIME_UPDATE_NO 1002
