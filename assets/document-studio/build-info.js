window.__NUVRA_BUILD__ = {"assetHash":"sha256:9fa577e960b03f30ea2bac021ccd62d34dc0922e76a8f3a215e514c77f57b563"};
