#pragma once
// AppSettings and settings.ini: to be written.
