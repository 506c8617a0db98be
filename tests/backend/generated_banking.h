#pragma once

class DemoData;

/**
 * The banking settings' demo of the first shop beside the fixtures: its first account connected to bank
 * synchronisation with transactions, a KBC account whose bank consent has expired (account 14), a card linked to no
 * account (23) and one whose account is not the shop's (24). The run command's data set, the screenshots and the
 * banking section's tests. Once only.
 */
void addBankingSettingsDemo(DemoData& data);
