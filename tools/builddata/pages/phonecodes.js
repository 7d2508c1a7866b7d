// Prints the international calling codes that Google's libphonenumber metadata (npm package
// google-libphonenumber) knows, as JSON:
//
//   node phonecodes.js NODE_MODULES
//
// {"regions":{"CN":86,"US":1,...},"nonGeographic":[800,808,...]}
'use strict';
const path = require('path');
const [modules] = process.argv.slice(2);
const { PhoneNumberUtil } = require(path.resolve(modules, 'google-libphonenumber'));

const util = PhoneNumberUtil.getInstance();
const regions = {};
for (const region of util.getSupportedRegions())
  regions[region] = util.getCountryCodeForRegion(region);
const nonGeographic = util.getSupportedGlobalNetworkCallingCodes().sort((a, b) => a - b);
process.stdout.write(JSON.stringify({ regions, nonGeographic }));
